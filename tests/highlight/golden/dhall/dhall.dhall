-- A service configuration
let Prelude = https://prelude.dhall-lang.org/v20.1.0/package.dhall
      sha256:26b0ef498663d269e4dc6a82b0ee289ec565d683ef4c00d0ebdd25333a5a3c98

let Port = Natural

{- the default port,
   {- nested -} -}
let defaultPort : Port = 8080

let makeUrl = \(host : Text) -> \(port : Port) ->
      "https://${host}:${Natural/show port}/"

in  { url = makeUrl "example.org" defaultPort
    , enabled = True
    , ratio = 0.5
    , script = ''
        echo "hi"
        ''
    , tags = [] : List Text
    } // { debug = False }
