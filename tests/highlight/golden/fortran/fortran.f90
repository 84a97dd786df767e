! A module with a function.
module geometry
  use iso_c_binding, only: c_double
  implicit none
  real(kind=8), parameter :: pi = 3.14159265358979d0
contains
  pure function area(r) result(a)
    real(8), intent(in) :: r
    real(8) :: a
    a = pi * r**2
  end function area
end module geometry

program main
  use geometry
  character(len=*), parameter :: msg = 'It''s "fine"'
  integer :: i
  do i = 1, 10
    if (mod(i, 2) == 0 .and. .not. .false.) print *, msg, area(1.5_8)
  end do
  call exit(0)
end program main
