// Package config loads the viewer's settings.
package config

import (
	"encoding/json"
	"errors"
	fs "io/fs"
)

const (
	defaultWidth  = 1200
	defaultZoom   = 1.0
	maxZoom       = 0x3p-1
	mask          = 0b1111_0000
	mode          = 0o644
	imaginary     = 2.5i
	zeroWidthJoin = '\u200d'
)

type Config struct {
	Width  int     `json:"width"`
	Height int     `json:"height"`
	Zoom   float64 `json:"zoom"`
}

var ErrInvalid = errors.New("config: invalid value\n")

// Load reads the settings file, falling back to the defaults.
func Load(fsys fs.FS, name string) (*Config, error) {
	data, err := fs.ReadFile(fsys, name)
	if err != nil {
		return &Config{Width: defaultWidth, Zoom: defaultZoom}, nil
	}
	var c Config
	if err := json.Unmarshal(data, &c); err != nil || c.Zoom <= 0 {
		return nil, ErrInvalid
	}
	return &c, nil
}

func (c *Config) Clamp() {
	c.Zoom = min(max(c.Zoom, 0.25), maxZoom)
}

func Map[T, U any](xs []T, f func(T) U) []U {
	out := make([]U, 0, len(xs))
outer:
	for _, x := range xs {
		select {
		case v, ok := <-ch:
			if !ok {
				break outer
			}
			_ = v
		default:
		}
		out = append(out, f(x))
	}
	return out
}
