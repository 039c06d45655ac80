// The pieces every settings page is built from, so all pages line up the same way.
import type { ReactNode } from 'react';

export interface SettingGroupProps {
  readonly title?: string;
  readonly note?: ReactNode;
  readonly children: ReactNode;
}

/** A titled section: its rows in one card, a small note under the card. */
export function SettingGroup({ title, note, children }: SettingGroupProps) {
  return (
    <section className="setting-group">
      {title && <h3 className="setting-group__title">{title}</h3>}
      <div className="setting-group__card">{children}</div>
      {note && <p className="setting-group__note">{note}</p>}
    </section>
  );
}

export interface SettingRowProps {
  readonly label: string;
  readonly hint?: ReactNode;
  /** The whole row is a label element, so a click anywhere on it flips its switch. */
  readonly toggle?: boolean;
  readonly children?: ReactNode;
}

/** A label with its hint on the left and the control on the right. */
export function SettingRow({ label, hint, toggle, children }: SettingRowProps) {
  const text = (
    <span className="setting-row__text">
      <span className="setting-row__label">{label}</span>
      {hint && <span className="setting-row__hint">{hint}</span>}
    </span>
  );
  if (toggle) {
    return (
      <label className="setting-row setting-row--toggle">
        {text}
        {children}
      </label>
    );
  }
  return (
    <div className="setting-row">
      {text}
      {children !== undefined && <div className="setting-row__control">{children}</div>}
    </div>
  );
}

/** A full-width row for content that is not a label and a control. */
export function SettingBlock({ more, children }: { readonly more?: boolean; readonly children: ReactNode }) {
  return <div className={more ? 'setting-block setting-block--more' : 'setting-block'}>{children}</div>;
}

/** A check box drawn as a switch, named by the row it sits in. */
export function Switch({ checked, disabled, onChange, label }: { readonly checked: boolean; readonly disabled?: boolean; readonly onChange: (on: boolean) => void; readonly label?: string }) {
  return <input type="checkbox" role="switch" className="switch" aria-label={label} checked={checked} disabled={disabled} onChange={(e) => onChange(e.target.checked)} />;
}
