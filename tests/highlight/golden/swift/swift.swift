import Foundation

/// A documented struct.
@objc public struct Point: Equatable {
    var x: Double = 1.5e3
    let label = "p(\(x), \("nested"))"
}

#if os(macOS)
func distance<T>(to other: Point, by scale: T) throws -> Double {
    guard let s = scale as? Double else { return 0x1F }
    return self.x - other.x * s // comment
}
#endif

let multi = """
    line \(1 + 2) "quoted"
    """
let raw = #"C:\path"#
extension Point { mutating func reset() { x = nil ?? 0 } }
