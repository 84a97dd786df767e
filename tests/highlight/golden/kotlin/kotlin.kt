package org.example.demo

import kotlin.math.*

/* A block comment
   over two lines */
@Suppress("UNUSED")
data class Point(val x: Int, val y: Int = 0x1F)

fun <T> List<T>.second(): T = this[1] // extension

suspend fun main(args: Array<String>) {
    val name = "wörld"
    val c = '\n'
    val big = 1_000_000L + 2.5f.toInt()
    println("Hello, $name! ${args.size + 1} args")
    val raw = """
        raw ${name.length} text "quoted"
    """.trimIndent()
    when (c) { '\t' -> return; else -> null }
    val ok = name?.length ?: 0
}
