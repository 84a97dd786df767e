#include "common.hlsli"

cbuffer PerFrame : register(b0) {
    float4x4 viewProj;
};

Texture2D<float4> albedo : register(t0);
SamplerState linearSampler;

struct VSOut {
    float4 pos : SV_Position;
    float2 uv : TEXCOORD0;
};

/* Pixel shader. */
[numthreads(8, 8, 1)]
float4 PSMain(VSOut input) : SV_Target {
    float4 c = albedo.Sample(linearSampler, input.uv); // sample
    return c * 0.5f;
}
