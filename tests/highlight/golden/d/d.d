module demo.app;

import std.stdio : writeln;

/+ A nested /+ comment +/
@safe struct Point { int x; double y = 1.5e3; }

class Greeter : Object {
    private string name = "wörld";
    void greet() const nothrow {
        auto raw = r"C:\path";
        auto tick = `wysiwyg \n`;
        char c = '\n';
        ulong big = 0xFF_FFUL;
        writeln("Hello, ", name, "!\n"); // comment
    }
}

int main(string[] args) {
    foreach (i, a; args) if (a is null) return 1;
    return 0;
}
