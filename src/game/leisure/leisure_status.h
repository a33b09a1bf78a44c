#pragma once

/// How far a gym or a pool has come: it is shown a board, bought, and then made ready.
enum class LeisureStatus { Locked, NotPurchased, NotReady, Ready };
