library ieee;
use ieee.std_logic_1164.all;

-- A counter.
entity counter is
  port (clk, rst : in std_logic;
        q        : out unsigned(7 downto 0));
end entity counter;

architecture rtl of counter is
  signal count : unsigned(7 downto 0) := (others => '0');
begin
  tick : process (clk) is
  begin
    if rising_edge(clk) and clk'event then
      if rst = '1' then count <= X"00";
      else count <= count + 1; end if;
    end if;
  end process tick;
  q <= count; report "done" severity note;
end architecture rtl;
