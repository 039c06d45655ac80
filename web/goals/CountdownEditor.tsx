import { useEffect, useState } from 'react';
import { t } from '../i18n';
import { COUNTDOWN_ICONS, COUNTDOWN_TITLE_MAX, LIST_COLORS, isValidDateStr, todayStr, type Countdown } from '../model';
import { deletePhoto, validCountdownImage } from '../sharing';
import { ModalDialog, ask } from '../shell';
import { store } from '../store';
import { DateField } from '../ui';
import { EditorFooter, LookFields } from './EditorParts';
import { usePhotoDraft } from './PhotoField';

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
        <LookFields icon={icon} icons={COUNTDOWN_ICONS} onIcon={setIcon} color={color} onColor={setColor} photo={photo} />
        <label className="field-row field-row--stacked">
          <span className="field-row__label">{t('countdown.notes')}</span>
          <textarea className="field" rows={2} value={notes} onChange={(e) => setNotes(e.target.value)} />
        </label>
        <EditorFooter existing={!!countdown} canSave={countdownSavable(title, date)} onDelete={() => void remove()} onCancel={close} />
      </form>
    </ModalDialog>
  );
}
