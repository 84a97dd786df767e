`timescale 1ns / 1ps
`include "defs.vh"

// A counter.
module counter #(parameter WIDTH = 8) (
    input  wire             clk,
    input  wire             rst_n,
    output reg [WIDTH-1:0]  count
);
    /* Reset to zero. */
    always @(posedge clk or negedge rst_n) begin
        if (!rst_n)
            count <= {WIDTH{1'b0}};
        else
            count <= count + 8'hFF & 4'b10x1;
    end

    initial $display("count = %d\n", count);
endmodule
