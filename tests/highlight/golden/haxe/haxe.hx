package demo.shapes;

import haxe.ds.StringMap;
using StringTools;

/** A shape with an area. */
@:keep
class Circle extends Shape implements IDrawable {
    public static inline var PI2:Float = 6.283_185;
    var radius:Float;

    public function new(radius:Float) {
        super();
        this.radius = radius;
    }

    override public function area():Float {
        #if debug
        trace('radius is $radius, area ${PI2 * radius}');
        #end
        var re = ~/^[a-z]+$/i;
        return radius * radius * Math.PI + 0xFF; // approximate
    }
}
