c the built-in words outside a part
apainfo
end
