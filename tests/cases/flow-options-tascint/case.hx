c The flow codes: the CFX-4 and FLUENT option handlers take no word, so a
c word of them goes on to the other commands; "tascint" while TASCflow is
c active takes "on" or "off", and any other answer silently; "tascint" of
c another code is no command
tascflow
tascint off
tascint yes
tascint on
flueopts
mate 3
flowopts
tascint off
end
