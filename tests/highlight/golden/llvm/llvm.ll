; ModuleID = 'sum.c'
source_filename = "sum.c"
target triple = "x86_64-pc-linux-gnu"

@.str = private unnamed_addr constant [4 x i8] c"%d\0A\00", align 1

define dso_local i32 @sum(ptr noundef %a, i32 %n) #0 {
entry:
  %cmp = icmp sgt i32 %n, 0
  br i1 %cmp, label %loop, label %exit

loop:                                             ; preds = %loop, %entry
  %i = phi i32 [ 0, %entry ], [ %next, %loop ]
  %p = getelementptr inbounds i32, ptr %a, i32 %i
  %v = load i32, ptr %p, align 4, !tbaa !5
  %next = add nsw i32 %i, 1
  %f = fadd double 1.5e0, 0x3FF0000000000000
  br label %exit

exit:
  ret i32 %n
}

declare i32 @printf(ptr, ...)
attributes #0 = { nounwind uwtable }
!5 = !{!"int", !6, i64 0}
