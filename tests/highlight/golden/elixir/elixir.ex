defmodule Demo.Server do
  @moduledoc """
  A server. #{"interpolated"} in a heredoc.
  """
  use GenServer
  alias Demo.Store

  # Starts it.
  def start_link(opts \\ []) when is_list(opts) do
    GenServer.start_link(__MODULE__, %{count: 0, "k" => 1.5}, name: :demo)
  end

  defp fmt(n), do: "n=#{n + 1}\n" <> ~s(sigil) <> 'chars'
  def match?(x), do: x in [?a, :"quoted atom", 0x1F, 1_000] |> Enum.map(&(&1 * 2))
end
