c the journal is a device that takes nothing
painfo
end
