Imports System.Collections.Generic

' A module comment
Namespace Demo
    Public Class Greeter
        Private ReadOnly _name As String = "wörld ""quoted"""

        Public Function Greet(ByVal times As Integer) As String
            Dim result As New List(Of String)
            For i As Integer = 1 To times Step 1
                result.Add($"Hello, {_name}!")
            Next
            If times > &HFF AndAlso _name IsNot Nothing Then Return "big"
            Dim d As Date = #12/31/2024#
            REM old-style comment
            Return String.Join(", ", result) & "c"c
        End Function
    End Class
End Namespace
