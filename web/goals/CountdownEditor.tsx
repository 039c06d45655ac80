import { useEffect, useId, useState } from 'react';
import { t } from '../i18n';
import { COUNTDOWN_ICONS, COUNTDOWN_TITLE_MAX, LIST_COLORS, isValidDateStr, todayStr, type Countdown } from '../model';
import { deletePhoto, validCountdownImage } from '../sharing';
import { ColorSwatches, ModalDialog, ask } from '../shell';
import { store } from '../store';
import { DateField, EmojiPicker } from '../ui';
import { PhotoField, usePhotoDraft } from './PhotoField';

export interface CountdownEditorProps {
  readonly open: boolean;
  /** The countdown to edit; null for a new one. */
  readonly countdown: Countdown | null;
  readonly onClose: () => void;
}

/** Whether what the editor holds can be saved. */
export function countdownSavable(title: string, date: string): boolean {
  return title.trim() !== '' && isValidDateStr(date);
}

export function CountdownEditor({ open, countdown, onClose }: CountdownEditorProps) {
  const [title, setTitle] = useState('');
  const [date, setDate] = useState('');
  const [yearly, setYearly] = useState(false);
  const [icon, setIcon] = useState('📅');
  const [color, setColor] = useState<string>(LIST_COLORS[2]);
  const [notes, setNotes] = useState('');
  const photo = usePhotoDraft(countdown?.image);
  const ids = useId();

  useEffect(() => {
    if (!open) return;
    setTitle(countdown?.title ?? '');
    setDate(countdown?.date ?? todayStr());
    setYearly(countdown?.yearly ?? false);
    setIcon(countdown?.icon ?? '📅');
    setColor(countdown?.color ?? LIST_COLORS[2]);
    setNotes(countdown?.notes ?? '');
    photo.reset(countdown?.image);
    // Seeded once per opening; later store changes do not overwrite what is being typed.
  }, [open, countdown?.id]);

  const close = () => {
    photo.cancelled();
    onClose();
  };

  const save = () => {
    if (!countdownSavable(title, date)) return;
    const fields = { title: title.trim(), date, icon: icon.trim() || '📅', color, yearly, notes };
    const s = store.getState();
    if (countdown) s.updateCountdown(countdown.id, { ...fields, image: photo.value ?? undefined });
    else {
      const made = s.addCountdown(fields);
      if (made && photo.value) s.updateCountdown(made.id, { image: photo.value });
    }
    photo.saved();
    onClose();
  };

  const remove = async () => {
    if (!countdown) return;
    const answer = await ask({ title: t('countdown.deleteConfirm', { title: countdown.title }), confirmLabel: t('common.delete'), danger: true });
    if (answer === false) return;
    store.getState().deleteCountdown(countdown.id);
    photo.cancelled();
    if (validCountdownImage(countdown.image)) void deletePhoto(countdown.image);
    onClose();
  };

  return (
    <ModalDialog open={open} title={t(countdown ? 'countdown.edit' : 'countdown.new')} width={480} staysOpen onClose={close}>
      <form
        className="editor goal-editor"
        onSubmit={(e) => {
          e.preventDefault();
          save();
        }}
      >
        <label className="field-row field-row--stacked">
          <span className="field-row__label">{t('countdown.titleLabel')}</span>
          <input className="field" value={title} maxLength={COUNTDOWN_TITLE_MAX} placeholder={t('countdown.titlePlaceholder')} onChange={(e) => setTitle(e.target.value)} />
        </label>
        <div className="goal-editor__row">
          <label className="field-row field-row--stacked">
            <span className="field-row__label">{t('countdown.date')}</span>
            <DateField className="field" value={date} onChange={setDate} />
          </label>
          <label className="goal-editor__check">
            <input type="checkbox" checked={yearly} onChange={(e) => setYearly(e.target.checked)} />
            {t('countdown.yearly')}
          </label>
        </div>
        <div className="goal-editor__row">
          <div className="field-row field-row--stacked">
            <span className="field-row__label">{t('countdown.icon')}</span>
            <EmojiPicker label={t('countdown.icon')} value={icon} options={COUNTDOWN_ICONS} color={color} free onChange={setIcon} />
          </div>
          <div className="field-row field-row--stacked" role="group" aria-labelledby={`${ids}-colour`}>
            <span className="field-row__label" id={`${ids}-colour`}>
              {t('list.colour')}
            </span>
            <ColorSwatches value={color} onPick={setColor} />
          </div>
        </div>
        <div className="field-row field-row--stacked" role="group" aria-labelledby={`${ids}-photo`}>
          <span className="field-row__label" id={`${ids}-photo`}>
            {t('countdown.photo')}
          </span>
          <PhotoField image={photo.value} onChange={photo.setValue} onUploaded={photo.uploaded} />
        </div>
        <label className="field-row field-row--stacked">
          <span className="field-row__label">{t('countdown.notes')}</span>
          <textarea className="field" rows={2} value={notes} onChange={(e) => setNotes(e.target.value)} />
        </label>
        <footer className="editor__actions">
          {countdown && (
            <button type="button" className="btn btn--danger editor__left" onClick={() => void remove()}>
              {t('common.delete')}
            </button>
          )}
          <button type="button" className="btn" onClick={close}>
            {t('common.cancel')}
          </button>
          <button type="submit" className="btn btn--primary" disabled={!countdownSavable(title, date)}>
            {t(countdown ? 'common.save' : 'common.add')}
          </button>
        </footer>
      </form>
    </ModalDialog>
  );
}
