@echo off
rem comment here
:: another comment
setlocal enabledelayedexpansion
set "VAR=hello world"
set /a N=%N%+1
if "%1"=="" goto :usage
if not exist "%~dp0foo.txt" (echo missing & exit /b 1) else echo ok
for %%f in (*.txt) do echo %%f !VAR!
call :sub arg1 > nul 2>&1
goto :eof
:usage
echo Usage: %~nx0 [options]
if /i "%~1" neq "--help" goto :usage
