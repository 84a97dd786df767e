(module
  ;; Imports a logger.
  (import "env" "log" (func $log (param i32)))
  (memory (export "mem") 1)
  (data (i32.const 0) "Hi\0a")
  (; A block
     comment ;)
  (func $fac (export "fac") (param $n i64) (result i64)
    (if (result i64) (i64.eqz (local.get $n))
      (then (i64.const 1))
      (else
        (i64.mul (local.get $n)
          (call $fac (i64.sub (local.get $n) (i64.const 1)))))))
  (func (param f32) (result f32)
    local.get 0
    f32.const 0x1.8p3
    f32.add))
