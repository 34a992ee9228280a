mari> sad: {d}, we are going to help that girl, aren't we? Her friend could be in real trouble. [at tavern-fireside; stand mari>; inR d]
mari>: Rita's monsters are so much stronger up here. Even the little ones have got littler ones.
mari>: So let's go soon, before it's too late. I know what it's like, waiting to see if anybody comes.
