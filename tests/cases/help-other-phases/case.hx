c Without the X interface "help WORD" names the entry of the word in
c whichever phase it is: trbb, a part command, at " control>" and at
c " merge>", merge, a command of the control and part phases, at " merge>"
c (they answered COMMAND/CATEGORY NOT FOUND); mt, which has an entry in the
c part phase and another in the merge phase, names both; an entry of
c several phases is named once (lcd).
help trbb
help mt
help lcd
merge
help merge
help trbb
help mt
end
