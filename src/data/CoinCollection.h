#pragma once

#include "data/StoredKey.h"

/// Whether a race has been seen to its end and paid out. A race pays only while it is pending.
enum PENDING_COIN_COLLECTION
{
    COINS_PENDING,
    COINS_COLLECTED
};

/// Saved games hold the state inverted: 1 is pending, and anything else collected.
inline PENDING_COIN_COLLECTION readCoinCollection(const IntKey& key)
{
    return key.get() == 1 ? COINS_PENDING : COINS_COLLECTED;
}

inline void writeCoinCollection(const IntKey& key, PENDING_COIN_COLLECTION state)
{
    key.set(state == COINS_PENDING ? 1 : 0);
}
