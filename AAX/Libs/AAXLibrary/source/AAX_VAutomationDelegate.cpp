/*
 * Forwards each automation call of the plug-in to a host interface obtained once at construction.
 * The constructor asks the host object for the version-1 automation delegate interface, and each
 * method checks that the holder is filled and then passes its arguments through unchanged,
 * returning the host's result. Without a host, or with an empty holder, every call returns
 * AAX_ERROR_NULL_OBJECT and the host is never touched.
 */
#include "AAX_VAutomationDelegate.h"

#include "AAX_Errors.h"
#include "AAX_UIDs.h"

AAX_VAutomationDelegate::AAX_VAutomationDelegate(IACFUnknown* host)
{
    // A null host leaves the interface holder empty, which the check at the top of each method
    // below turns into AAX_ERROR_NULL_OBJECT.
    if (host != nullptr)
        host->QueryInterface(IID_IAAXAutomationDelegateV1, mIAutomationDelegate.AsOutParameter());
}

AAX_Result AAX_VAutomationDelegate::RegisterParameter(AAX_CParamID parameterID)
{
    if (!mIAutomationDelegate)
        return AAX_ERROR_NULL_OBJECT;
    return mIAutomationDelegate->RegisterParameter(parameterID);
}

AAX_Result AAX_VAutomationDelegate::UnregisterParameter(AAX_CParamID parameterID)
{
    if (!mIAutomationDelegate)
        return AAX_ERROR_NULL_OBJECT;
    return mIAutomationDelegate->UnregisterParameter(parameterID);
}

AAX_Result AAX_VAutomationDelegate::PostSetValueRequest(AAX_CParamID parameterID,
                                                        double normalizedValue) const
{
    if (!mIAutomationDelegate)
        return AAX_ERROR_NULL_OBJECT;
    return mIAutomationDelegate->PostSetValueRequest(parameterID, normalizedValue);
}

AAX_Result AAX_VAutomationDelegate::PostCurrentValue(AAX_CParamID parameterID,
                                                     double normalizedValue) const
{
    if (!mIAutomationDelegate)
        return AAX_ERROR_NULL_OBJECT;
    return mIAutomationDelegate->PostCurrentValue(parameterID, normalizedValue);
}

AAX_Result AAX_VAutomationDelegate::PostTouchRequest(AAX_CParamID parameterID)
{
    if (!mIAutomationDelegate)
        return AAX_ERROR_NULL_OBJECT;
    return mIAutomationDelegate->PostTouchRequest(parameterID);
}

AAX_Result AAX_VAutomationDelegate::PostReleaseRequest(AAX_CParamID parameterID)
{
    if (!mIAutomationDelegate)
        return AAX_ERROR_NULL_OBJECT;
    return mIAutomationDelegate->PostReleaseRequest(parameterID);
}

// outTouched is passed on as given, so on AAX_ERROR_NULL_OBJECT nothing writes to it and it keeps
// whatever the caller put there.
AAX_Result AAX_VAutomationDelegate::GetTouchState(AAX_CParamID parameterID,
                                                  AAX_CBoolean* outTouched)
{
    if (!mIAutomationDelegate)
        return AAX_ERROR_NULL_OBJECT;
    return mIAutomationDelegate->GetTouchState(parameterID, outTouched);
}
