{ pkgs ? import <nixpkgs> {}, lib, ... }:
# A package.
let
  version = "1.2.${toString 3}";
  src = ./src/main.c;
  script = ''
    echo ${version} ''${notInterpolated} '''
  '';
in rec {
  /* block comment */
  name = "demo-${version}";
  meta.homepage = https://example.org/demo;
  buildInputs = with pkgs; [ zlib ] ++ lib.optional (version != null) pkgs.curl;
  inherit src;
  n = if true then 1 else 2.5;
}
