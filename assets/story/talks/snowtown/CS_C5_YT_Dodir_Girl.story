dodir>: Going to see her. The girl. [at tavern-fireside; stand dodir>; inR d]
dodir>: Come. If you want.
d< happy: I'd be delighted. She'll be so pleased to see you safe. Does she live nearby?
[outro]

[at snowfield; stand snow-grave; intro]
dodir>: Here. Under the pine. Mind the stone. [inL d dodir]
dodir> sad: Hello, you. Got your message. ...Thanks. [inN snow-girl-revealed<]
d>: But there's no house here. Only this little stone, with the flowers on it. Who are you talking to?
d> shocked: It has a date on it. That's ten years ago. But we spoke to her. She was wearing mittens when we left.
d> shocked: ...Those mittens. Side by side on the stone. I don't understand.
dodir> happy: Thin ice, back then. She got me out. Herself, no. Now this. ...Saved me again.
[outro]
