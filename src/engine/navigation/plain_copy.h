#pragma once

#include <recastnavigation/DetourTileCacheBuilder.h>

#include <cstring>

/// The tile cache wants a compressor, but our layers are small enough as they are.
struct PlainCopy : dtTileCacheCompressor {
    int maxCompressedSize(int size) override { return size; }

    dtStatus compress(const unsigned char* from, int size, unsigned char* to, int, int* copied) override {
        std::memcpy(to, from, *copied = size);
        return DT_SUCCESS;
    }

    dtStatus decompress(const unsigned char* from, int size, unsigned char* to, int room, int* copied) override {
        return compress(from, size, to, room, copied);
    }
};
