const std = @import("std");

/// A documented struct.
const Point = struct {
    x: i32,
    y: f64 = 1.5e3,
};

pub fn main() !void {
    const stdout = std.io.getStdOut().writer();
    var list = [_]u8{ 'a', '\n', 0x1F };
    const text =
        \\multi-line "raw" text
        \\second line
    ;
    try stdout.print("Hello, {s}!\n", .{"wörld"}); // comment
    if (list.len == 0) return error.Empty else unreachable;
    _ = text orelse null;
}
