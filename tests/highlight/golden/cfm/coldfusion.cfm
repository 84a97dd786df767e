<!--- A greeting page --->
<cfset name = "World">
<cfparam name="url.count" default="3" type="numeric">
<html>
<body>
  <cfif url.count GT 1 AND name NEQ "">
    <cfoutput><h1 class="title">Hello, #name#! ##1</h1></cfoutput>
  <cfelse>
    <p>Nobody</p>
  </cfif>
  <cfloop from="1" to="#url.count#" index="i">
    <cfoutput>#i#<br></cfoutput>
  </cfloop>
  <cfscript>
    function double(x) { return x * 2; }
    writeOutput(double(21));
  </cfscript>
</body>
</html>
