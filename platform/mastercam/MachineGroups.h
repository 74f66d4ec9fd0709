#pragma once
// The machine groups of the current file.

// A list of the host's items; only its size is asked for.
class TpMemLookupList {
 public:
  int GetSize() const;
};

// The manager of the current file's machine groups.
class TpGrpMgr {
 public:
  // The main machine groups; empty when the file has no machine definition.
  const TpMemLookupList& GetMainGrpList() const;
};

TpGrpMgr& TpMainGrpMgr();
