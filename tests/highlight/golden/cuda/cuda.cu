#include <cuda_runtime.h>

// Adds two vectors.
__global__ void add(const float *a, const float *b, float *out, int n) {
    int i = blockIdx.x * blockDim.x + threadIdx.x;
    __shared__ float tile[256];
    if (i < n) out[i] = a[i] + b[i] * 2.0f;
}

int main() {
    dim3 grid(64), block(256);
    add<<<grid, block>>>(nullptr, nullptr, nullptr, 0x100);
    cudaDeviceSynchronize();
    return 0;
}
