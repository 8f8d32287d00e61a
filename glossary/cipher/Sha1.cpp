#include "glossary/cipher/Sha1.h"

#include "glossary/cipher/Bytes.h"
#include "glossary/cipher/SecureWipe.h"

#include <bit>
#include <cstring>

namespace gv {

TSha1::~TSha1()
{
    if (fInitialized)
        Burn();
}

void TSha1::Init()
{
    Burn();
    fState = {0x67452301u, 0xEFCDAB89u, 0x98BADCFEu, 0x10325476u, 0xC3D2E1F0u};
    fInitialized = true;
}

void TSha1::Burn()
{
    SecureFill(fState.data(), sizeof fState, 0);
    SecureFill(fBuffer.data(), sizeof fBuffer, 0);
    fIndex = 0;
    fLenBits = 0;
    fInitialized = false;
}

void TSha1::Update(const void* buffer, std::size_t size)
{
    CheckInitialized();
    const auto* p = static_cast<const std::uint8_t*>(buffer);
    fLenBits += static_cast<std::uint64_t>(size) * 8;
    if (fIndex != 0) {
        const std::size_t take = size < 64 - fIndex ? size : 64 - fIndex;
        std::memcpy(fBuffer.data() + fIndex, p, take);
        fIndex += take;
        p += take;
        size -= take;
        if (fIndex < 64)
            return;
        Compress(fBuffer.data());
        fIndex = 0;
    }
    for (; size >= 64; size -= 64, p += 64)
        Compress(p);
    if (size != 0) {
        std::memcpy(fBuffer.data(), p, size);
        fIndex = size;
    }
}

void TSha1::Final(std::uint8_t* digest)
{
    CheckInitialized();
    const std::uint64_t lenBits = fLenBits;
    fBuffer[fIndex++] = 0x80;
    if (fIndex > 56) {
        std::memset(fBuffer.data() + fIndex, 0, 64 - fIndex);
        Compress(fBuffer.data());
        fIndex = 0;
    }
    std::memset(fBuffer.data() + fIndex, 0, 56 - fIndex);
    for (int i = 0; i < 8; ++i)
        fBuffer[56 + i] = static_cast<std::uint8_t>(lenBits >> (56 - 8 * i));
    Compress(fBuffer.data());
    for (int i = 0; i < 5; ++i)
        StoreBE32(digest + 4 * i, fState[i]);
    Burn();
}

void TSha1::Compress(const std::uint8_t* block) noexcept
{
    std::uint32_t w[16];
    for (int t = 0; t < 16; ++t)
        w[t] = LoadBE32(block + 4 * t);

    std::uint32_t a = fState[0], b = fState[1], c = fState[2], d = fState[3], e = fState[4];

    // The message schedule is kept in a 16-word ring.
    auto schedule = [&w](int t) noexcept {
        const std::uint32_t x = std::rotl(w[(t + 13) & 15] ^ w[(t + 8) & 15] ^ w[(t + 2) & 15] ^ w[t & 15], 1);
        w[t & 15] = x;
        return x;
    };
    auto step = [&](std::uint32_t f, std::uint32_t k, std::uint32_t wt) noexcept {
        const std::uint32_t tmp = std::rotl(a, 5) + f + e + k + wt;
        e = d;
        d = c;
        c = std::rotl(b, 30);
        b = a;
        a = tmp;
    };

    for (int t = 0; t < 16; ++t)
        step((b & c) | (~b & d), 0x5A827999u, w[t]);
    for (int t = 16; t < 20; ++t)
        step((b & c) | (~b & d), 0x5A827999u, schedule(t));
    for (int t = 20; t < 40; ++t)
        step(b ^ c ^ d, 0x6ED9EBA1u, schedule(t));
    for (int t = 40; t < 60; ++t)
        step((b & c) | (b & d) | (c & d), 0x8F1BBCDCu, schedule(t));
    for (int t = 60; t < 80; ++t)
        step(b ^ c ^ d, 0xCA62C1D6u, schedule(t));

    fState[0] += a;
    fState[1] += b;
    fState[2] += c;
    fState[3] += d;
    fState[4] += e;
    SecureFill(w, sizeof w, 0);
}

}  // namespace gv
