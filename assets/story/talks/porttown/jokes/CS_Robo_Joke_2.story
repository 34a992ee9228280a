guide>: WHAT DID THE SAILOR SAY WHEN HE SAW A GIANT SPIDER? [at tavern-port; stand guide>]
guide>: "THERE IS A GIANT SPIDER." HE WAS CORRECT. HA. HA.
