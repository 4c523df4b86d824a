c without the interface but with its flag on: messages go to the journal too
blox
end
