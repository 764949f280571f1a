#pragma once

// Organisations, favourites folders and device groups.

#include "svc_beans_device.h"
#include "svc_export.h"

#include <QSet>

#include <list>

class HALVERN_SVC_EXPORT SvcOrgs
{
public:
    int OrgGetOrgList(ORG_ID org, std::list<COrgBean>& orgs);       // 0 = top level
    int OrgGetDevList(ORG_ID org, std::list<CDeviceBean>& devices); // appends
    int OrgGetRootOrgList(std::list<long long>& roots);
    int OrgGetLogicOrgBean(long long id, COrgBean& org);
    int OrgGetSubOrgList(long long id, std::list<COrgBean>& orgs, unsigned int usage);
    int OrgGetLogicChnList(ORG_ID org, tagChannelType type, unsigned int mask,
                           std::list<CChannelBean>& channels);
    int OrgGetExtChnList(ORG_ID org, tagChannelType type, unsigned int mask,
                         std::list<CChannelBean>& channels);
    int OrgGetOrgBean(long long id, COrgBean& org);

    int GetCollectRoot(long long& rootId);
    int AddOrgInfo(COrgBean& org);
    int ModifyOrgInfo(COrgBean& org);
    int BatchDeleteOrgInfo(std::list<long long>& ids);
    int AvAddChnsByOrg(long long folderId, QSet<qint64> chnIds);
    int AvDelChnsByOrg(long long folderId, QSet<qint64> chnIds);
    int AvDelOneChn(CHN_ID chnId);
    int ModifyChnInfo(CChannelBean& channel);

    int GroupQueryElement(std::list<CGroupBean>& groups, int withCameras);
    int GroupGetElement(long long id, CGroupBean& group);
    int GroupAddElement(CGroupBean& group);
    int GroupModifyElement(CGroupBean& group);
    int GroupDelElement(long long id);
};
