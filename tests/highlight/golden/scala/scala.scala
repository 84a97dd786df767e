package demo.shapes

import scala.collection.mutable.{Map => MMap}

/** A trait. */
sealed trait Shape { def area: Double }
case class Circle(r: Double) extends Shape {
  def area: Double = math.Pi * r * r
}

object Main extends App {
  val n = 42L
  val c = 'x'
  val name = "wörld"
  println(s"Hello, $name: ${n + 1}")
  val raw = """multi
    line "text""""
  given Ordering[Int] = Ordering.Int
  def twice[A](f: A => A)(x: A): A = f(f(x)) // comment
}
val quoted = """a ", b "", c """"""
val path = """C:\dir\"""
