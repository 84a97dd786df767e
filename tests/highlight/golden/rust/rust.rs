//! Settings for the viewer.
use std::{fs, io::{self, Read}, path::Path};
use serde::Deserialize as De;

/// The stored window settings.
#[derive(Debug, Clone, PartialEq, De)]
#[serde(rename_all = "lowercase")]
pub struct Config {
    /** Pixels; /* nested */ still the doc. */
    //// four slashes: an ordinary comment /**/
    pub width: u32,
    pub height: u32,
    pub zoom: f64,
}

pub enum Theme { Light, Dark }

impl Default for Config {
    fn default() -> Self {
        Config { width: 1_200, height: 800u32, zoom: 1.0 }
    }
}

/* a /* nested */ block comment */
pub fn load<'a, P: AsRef<Path> + 'a>(path: P) -> io::Result<Config> {
    let mut text = String::new();
    fs::File::open(path)?.read_to_string(&mut text)?;
    let raw = r#"{"zoom": "1.5"}"#;
    let bytes = b"\x00\xff";
    let c = 'x';
    let mask = 0xFF_u8 & 0b1010 | 0o17;
    'outer: for (i, line) in text.lines().enumerate() {
        if line.is_empty() { continue 'outer; }
        println!("{i:>3}: {}\t{{literal}}", line);
    }
    let v: Vec<&str> = vec!["a", "b"];
    match v.len() {
        0 => Err(io::Error::new(io::ErrorKind::Other, "empty")),
        n if n > 2 => unreachable!(),
        _ => Ok(Config::default()),
    }
}

macro_rules! square {
    ($x:expr) => { $x * $x };
}
