export interface AvatarProps {
  readonly name?: string | null;
  readonly email?: string | null;
  readonly picture?: string | null;
  readonly size?: number;
}

/** The letter a person's mark shows: the name's first, else the e-mail's, else "?". */
export function avatarLetter(name?: string | null, email?: string | null): string {
  const source = name?.trim() || email?.trim() || '?';
  return (Array.from(source)[0] ?? '?').toUpperCase();
}

export function avatarTitle(name?: string | null, email?: string | null): string {
  if (name && email) return `${name} · ${email}`;
  return email || name || '';
}

/** A round mark of a person: their picture, else the first letter of their name or e-mail. */
export function Avatar({ name, email, picture, size = 24 }: AvatarProps) {
  const style = { width: size, height: size, fontSize: Math.round(size * 0.45) };
  return (
    <span className="avatar" style={style} title={avatarTitle(name, email)}>
      {picture ? <img className="avatar__img" src={picture} alt="" referrerPolicy="no-referrer" /> : avatarLetter(name, email)}
    </span>
  );
}
