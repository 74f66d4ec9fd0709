/*
 * The main group list's size is read live from the current document; the list and the manager are
 * stateless statics.
 */
#include "platform/mastercam/MachineGroups.h"

#include "platform/mastercam/Document.h"

int TpMemLookupList::GetSize() const { return platform::mastercam::CurrentDocument().mainMachineGroupCount; }

const TpMemLookupList& TpGrpMgr::GetMainGrpList() const {
  static const TpMemLookupList list;
  return list;
}

TpGrpMgr& TpMainGrpMgr() {
  static TpGrpMgr manager;
  return manager;
}
