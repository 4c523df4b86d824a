c Hexmaker example: control-phase commands.
end
