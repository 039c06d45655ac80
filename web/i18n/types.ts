/** One plural form of a message; "other" is always present. */
export type PluralForm = 'zero' | 'one' | 'many' | 'other';

/** A message with forms chosen by the value "count". */
export interface PluralMessage {
  readonly other: string;
  readonly one?: string;
  readonly many?: string;
  readonly zero?: string;
}

/** A text with "{name}" placeholders, or a plural object of such texts. */
export type Message = string | PluralMessage;

/** A flat map from message key ("family.name" or "family.group.name") to message. */
export type TranslationTable = Readonly<Record<string, Message>>;

/** Values that fill a message's placeholders; "count" also chooses the plural form. */
export type MessageValues = Readonly<Record<string, string | number | boolean | null | undefined>>;
