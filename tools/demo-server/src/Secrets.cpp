/*
 * Produces random texts and digests for passwords, reset codes and tokens, and compares digests.
 * hashPassword draws a fresh salt with randomHex and digests salt plus password; checkPassword
 * repeats that with the stored salt and compares through constantTimeEquals. The random source is
 * one device per thread, so callers share no generator state.
 */
#include "Secrets.h"

#include "Sha256.h"

#include <random>

namespace zv {
namespace {

std::random_device &entropy()
{
    static thread_local std::random_device device;
    return device;
}

} // namespace

bool constantTimeEquals(std::string_view a, std::string_view b)
{
    // Unequal lengths start diff at 1, and OR can never clear it, so "ab" against "abc" fails
    // although the compared part matches.
    unsigned char diff = a.size() == b.size() ? 0 : 1;
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

std::string randomHex(std::size_t bytes)
{
    static const char *digits = "0123456789abcdef";
    std::uniform_int_distribution<int> byte(0, 255);
    std::string out;
    for (std::size_t i = 0; i < bytes; ++i) {
        const int b = byte(entropy());
        // High half first: 0x2F becomes "2f".
        out += digits[b >> 4];
        out += digits[b & 0xF];
    }
    return out;
}

std::string randomResetCode()
{
    // No I, O, 0 or 1: they are easy to mistype.
    static const std::string_view alphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    // Both bounds are inclusive, hence the minus one.
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string out;
    for (int i = 0; i < 12; ++i) {
        // A dash goes in before positions 4 and 8 only, giving 14 characters in all.
        if (i > 0 && i % 4 == 0)
            out += '-';
        out += alphabet[pick(entropy())];
    }
    return out;
}

PasswordHash hashPassword(std::string_view password)
{
    PasswordHash h;
    h.salt = randomHex(16);
    h.digest = sha256Hex(h.salt + std::string(password));
    return h;
}

bool checkPassword(const PasswordHash &stored, std::string_view password)
{
    return constantTimeEquals(stored.digest, sha256Hex(stored.salt + std::string(password)));
}

std::string tokenDigest(std::string_view token) { return sha256Hex(token); }

} // namespace zv
