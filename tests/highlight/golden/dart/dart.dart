import 'package:flutter/material.dart';

/// A documented class.
@immutable
class Point extends Object with Mixin {
  final int x;
  const Point(this.x);

  String describe() => 'x is $x, doubled ${x * 2}';
}

Future<void> main() async {
  var name = "wörld";
  final raw = r'no $interpolation\n';
  final multi = '''
  multi $name
  ''';
  for (var i = 0x1F; i < 1e3; i++) {
    await Future.delayed(Duration(seconds: 1)); // wait
  }
  print(null ?? true);
}
