module Main exposing (main, Model)

import Html exposing (Html, text)
{- a {- nested -} comment -}

-- The model.
type alias Model = { count : Int, name : String }

update : Msg -> Model -> Model
update msg model =
    case msg of
        Increment -> { model | count = model.count + 1 }
        Rename s -> { model | name = "\"" ++ s ++ "\u{1F600}" }

main = text (String.fromChar 'c' ++ """multi
line""") |> identity 3.5
