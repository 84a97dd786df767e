# comment
<# block #>
function Get-Foo {
    [CmdletBinding()]
    param([string]$Name = "x", [int]$Count)
    $env:PATH = "a$Name b`n $($Count + 1)"
    if ($Name -eq 'y' -and -not $Count) { Write-Host "hi" -ForegroundColor Red }
    foreach ($i in 1..10) { $i | ForEach-Object { $_.Length } }
    $h = @{ Key = 1; 'b' = 0x1F }
    [System.IO.File]::ReadAllText($Name)
    $s = @"
here $x
"@
}
