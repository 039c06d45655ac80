import { Fragment, type ReactNode } from 'react';
import { tParts } from './translate';

export interface RichMessageProps {
  /** The message key. */
  readonly k: string;
  /** Values for the placeholders; elements are placed between the words as they are. */
  readonly values?: Readonly<Record<string, ReactNode>>;
}

/** A message with components in its placeholders (links, buttons, emphasis). */
export function RichMessage({ k, values = {} }: RichMessageProps): ReactNode {
  return (
    <>
      {tParts<ReactNode>(k, values).map((piece, i) => (
        <Fragment key={i}>{piece}</Fragment>
      ))}
    </>
  );
}
