-- The stand-in main script: the client runs it once the check scene has started Lua.

-- The HUD asks the script for its activity window; the stand-in world has
-- no activities, so there is no window, nothing to refresh and no button.
function CreateUIActivity(hudLayer)
    return nil
end

function RefreshUIActivity()
end

function getUIACtivityChongZhiBtn()
    return nil
end
