using GLib;

namespace Demo {
    /* A greeter with a signal */
    [Compact]
    public class Greeter : Object {
        public string name { get; set; default = "World"; }
        public signal void greeted (string who);

        public void greet (int times = 1) requires (times > 0) {
            for (int i = 0; i < times; i++) {
                stdout.printf ("Hello, %s!\n", name);
            }
            var msg = @"Greeted $name $(times * 2) times";
            greeted (msg);  // notify
        }
    }

    public static int main (string[] args) {
        var g = new Greeter ();
        g.greet (3);
        return 0x0;
    }
}
