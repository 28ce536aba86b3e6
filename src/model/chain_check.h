// The check of the record chains after every redraw, and the repair of a broken chain. Every
// overlay threads its rows through ElementTable.Link in two chains: the drawing chain from
// OverlayTable.LineChainLast back to LineChainFirst, and the member chain from MemberChainHead back
// to MemberChainTail. A chain is broken when a link leads outside the table's rows or the chain's
// range, when the walk never reaches the chain's end, or when it passes more rows than the range
// holds.
#pragma once
#include <cstdint>

namespace vovida {

enum class ChainSort { Drawing, Member };

// Walks one chain of overlay v. Strict walks also fail on a row of the other sort (a member row in
// the drawing chain, a drawing row in the member chain). An empty chain is intact.
bool ChainIntact(int32_t overlay, ChainSort sort, bool strict);

// The check after a redraw: OpArg1 = 1 when a chain of the current overlay, or of an overlay named
// by a profile mark of the floor plan's project rows, is broken; else 0.
void CheckDrawingChains();

// "Datei reparieren": relinks one broken chain of the current overlay (the drawing chain first)
// from the rows that remain, and redraws. Reports nothing; the next check shows the result.
void RepairRecordChains();

}  // namespace vovida
