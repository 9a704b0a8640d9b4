-- The stand-in main script: the client runs it once the check scene has started Lua.
print("LuaMain: stand-in script loaded")
