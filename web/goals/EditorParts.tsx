import { useId } from 'react';
import { t } from '../i18n';
import { ColorSwatches } from '../shell';
import { EmojiPicker } from '../ui';
import { PhotoField, type PhotoUpload, type usePhotoDraft } from './PhotoField';

export interface LookFieldsProps {
  readonly icon: string;
  readonly icons: readonly string[];
  readonly onIcon: (icon: string) => void;
  readonly color: string;
  readonly onColor: (color: string) => void;
  readonly photo: ReturnType<typeof usePhotoDraft>;
  readonly upload?: PhotoUpload;
}

/** How a countdown or a bucket item looks: its icon, colour and photo. */
export function LookFields({ icon, icons, onIcon, color, onColor, photo, upload }: LookFieldsProps) {
  const ids = useId();
  return (
    <>
      <div className="goal-editor__row">
        <div className="field-row field-row--stacked">
          <span className="field-row__label">{t('countdown.icon')}</span>
          <EmojiPicker label={t('countdown.icon')} value={icon} options={icons} color={color} free onChange={onIcon} />
        </div>
        <div className="field-row field-row--stacked" role="group" aria-labelledby={`${ids}-colour`}>
          <span className="field-row__label" id={`${ids}-colour`}>
            {t('list.colour')}
          </span>
          <ColorSwatches value={color} onPick={onColor} />
        </div>
      </div>
      <div className="field-row field-row--stacked" role="group" aria-labelledby={`${ids}-photo`}>
        <span className="field-row__label" id={`${ids}-photo`}>
          {t('countdown.photo')}
        </span>
        <PhotoField image={photo.value} onChange={photo.setValue} onUploaded={photo.uploaded} {...(upload ? { upload } : {})} />
      </div>
    </>
  );
}

export interface EditorFooterProps {
  /** Editing a record that exists: it can be deleted, and the button saves rather than adds. */
  readonly existing: boolean;
  readonly canSave: boolean;
  readonly onDelete: () => void;
  readonly onCancel: () => void;
}

export function EditorFooter({ existing, canSave, onDelete, onCancel }: EditorFooterProps) {
  return (
    <footer className="editor__actions">
      {existing && (
        <button type="button" className="btn btn--danger editor__left" onClick={onDelete}>
          {t('common.delete')}
        </button>
      )}
      <button type="button" className="btn" onClick={onCancel}>
        {t('common.cancel')}
      </button>
      <button type="submit" className="btn btn--primary" disabled={!canSave}>
        {t(existing ? 'common.save' : 'common.add')}
      </button>
    </footer>
  );
}
