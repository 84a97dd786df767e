#version 330 core
precision mediump float;

uniform sampler2D tex;
in vec2 uv;
out vec4 fragColor;

/* Shades with a texture. */
vec3 shade(vec3 n, vec3 l) {
    return max(dot(n, l), 0.0) * vec3(1.0, 0.5, 0.25);
}

void main() {
    vec4 c = texture(tex, uv); // sample
    if (c.a < 0.1) discard;
    fragColor = vec4(shade(normalize(c.rgb), vec3(0, 0, 1)), 1.0);
}
