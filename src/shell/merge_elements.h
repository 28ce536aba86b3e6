// Merging marked elements that continue each other on one line ("Verschmelzen"): timber members of
// equal section on one axis and slope, and walls on one base line. MasterDataOps code 4.
#pragma once

namespace vovida {

// Works on the marked elements of RecordList (C the head row, A and B the block). Each entry merges
// with at most one partner per call: the element whose point lies furthest on the reference
// element's start side stays and takes the far end of the pair, the other is deleted. Rafters are
// changed with their rafter-end option; walls get their outline rewritten and their framing
// updated. WorkLong19 and WorkLong21 are 0 afterwards.
void MergeMarkedElements();

}  // namespace vovida
