#pragma once

// The corpus library (core/model/): the document model, usable without a window. Figures, library
// models, compositions with their bonds and holes, projects and their sessions, electric schemes, sheets
// with their components and hidden-line projections, parts tables and valuations.

#include "corpus_export.h"

#include "core/model/projects/cuid.h"
#include "core/model/projects/parameters/parameter.h"
#include "core/model/projects/readdamage.h"
#include "core/model/projects/zokid.h"
#include "core/model/projects/zokidregistry.h"
#include "io/files/serializable.h"

#include <AIS_InteractiveContext.hxx>
#include <Bnd_Box.hxx>
#include <Standard_Handle.hxx>
#include <V3d_View.hxx>
#include <gp_Pnt.hxx>
#include <gp_Quaternion.hxx>
#include <gp_Vec.hxx>

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QMultiHash>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

class BaseExport;
class ComplexProject;
class Composition;
class CompositionBond;
class CompositionGroup;
class CompositionPath;
class ElectricComponent;
class ElectricElement;
class ElectricScheme;
class Model;
class Object3D;
class PGUID;
class QAction;
class QMutex;
class QWidget;
class SelectionManager;
class Sheet;
class SheetComponent;
class SwitchboardProject;
class Valuation;
struct ComplexProjectHeaderData;
struct ProjectHeaderData;

class Project;
using ProjectPtr = std::shared_ptr<Project>;

/// The document of the system: everything one project file holds and the designers of one project
/// tab edit. It owns the top-level compositions and composition groups, the schemes, sheets, export
/// definitions, valuations and its own parameters, keeps the registry of every composition's ZOKID
/// and records what changed since the last save. Always held by a shared pointer; lists compare
/// their objects by pointer.
///
/// Abstract: SwitchboardProject (type 0) and ComplexProject (type 1) are its realisations.
class CORPUS_EXPORT Project : public Serializable, public std::enable_shared_from_this<Project>
{
public:
    /// Version of the project block written and the oldest version its reader accepts.
    static constexpr int VERSION = 107;
    static constexpr int COMPATIBLE_VERSION = 107;

    enum ProjectType : qint32 { SWITCHBOARD_PROJECT = 0, COMPLEX_PROJECT = 1 };

    /// Change bits of updateChangedFlag.
    enum ChangedFlag : quint32 {
        CHANGED_3D_VIEW = 0x1,
        CHANGED_ELECTRIC_SCHEME = 0x2,
        CHANGED_SHEET = 0x4,
        CHANGED_TABLE_EXPORT = 0x8,
        CHANGED_VALUATION = 0x10,
        CHANGED_PROJECT_INFORMATION = 0x20,
    };

    /// The element map of the three-argument addComposition: scheme elements and their schemes.
    using ElementMap = QHash<std::shared_ptr<ElectricElement>, std::shared_ptr<ElectricScheme>>;

    /// Share of a composition's summary basis volume below which an element counts as small.
    static float smallElementsPercent;
    /// Largest dimension of an element that may count as small.
    static float maximumDimensionOfSmallElement;
    static float initialSmallElementPart;

    /// A new empty project; registers the meta-type "ProjectPtr".
    Project();
    /// Clears the objects first, then the sheets' link back to this project.
    ~Project() override;

    /// Same project identity (PGUID).
    bool operator==(const Project& other) const;
    /// Nothing for the same identity; otherwise takes name, identity value, the front-elements flag
    /// and clones of the top-level objects.
    Project& operator=(const Project& other);

    /// Writes the project block (version 107, oldest reader 107).
    void serialize(QDataStream& stream) override;
    /// Reads a project block of any version up to 107 into this project, adding to what it holds.
    /// version is the format version of the container.
    void deserialize(QDataStream& stream, int version) override;
    /// The models whose shapes serialize writes, of every composition of the project.
    virtual QList<std::shared_ptr<Model>> getStoredModels() const;
    /// Runs once on every new project and clone right after construction; nothing here.
    virtual void initProject() {}
    virtual ProjectPtr clone() = 0;
    /// Adds a top-level composition and gives the scheme elements of the map back to their schemes
    /// (how an undone removal restores them).
    virtual void addComposition(std::shared_ptr<Composition> composition, const ElementMap& elements, bool updateView);
    /// Adds a top-level composition: display, front elements, ids and transformations.
    virtual void addComposition(std::shared_ptr<Composition> composition, bool updateView);
    /// True when a scheme of the project holds the component.
    virtual bool exists(std::shared_ptr<ElectricComponent> component);
    /// True when a sheet of the project holds the component.
    bool exists(std::shared_ptr<SheetComponent> component);

    // Plain accessors

    QString getProjectName() const { return projectName; }
    /// Also renames the action that adds the project to a complex project.
    void setProjectName(const QString& name);
    QString getFilePath() const { return filePath; }
    /// Kept with the system's own separators.
    void setFilePath(const QString& path);
    std::shared_ptr<PGUID> getPGUID() const { return pguid; }
    void generateNewPGUID();
    ProjectType getProjectType() const { return projectType; }
    void setProjectType(ProjectType type) { projectType = type; }
    bool isSwitchboard() const { return projectType == SWITCHBOARD_PROJECT; }
    bool isComplex() const { return projectType == COMPLEX_PROJECT; }
    QWidget* getGUI() const { return gui; }
    void setGUI(QWidget* widget) { gui = widget; }
    bool isSelected() const { return selected; }
    void setSelected(bool value) { selected = value; }
    QAction* getActionOpenToComplex() const { return actionOpenToComplex; }
    void setActionOpenToComplex(QAction* action) { actionOpenToComplex = action; }
    std::shared_ptr<SelectionManager> selector() const { return selectionManager; }
    /// Version of the project block last read; -1 for a project never read.
    int getLastDeserializeVersion() const { return lastDeserializeVersion; }
    quint32 getChangedFlag() const { return changedFlag; }
    bool isChangedAny() const { return changedFlag != 0; }
    /// The project is as it was at the undo history's clean step (or as its file, for a caller that
    /// knows so): the change bits are cleared. Counts as a change of the project (its generation grows).
    void resetChangedFlag()
    {
        changedFlag = 0;
        ++changeGeneration;
    }

    /// What a save wrote: the project's change generation and the undo history's step when its bytes
    /// were taken.
    struct SavePoint
    {
        quint64 generation = 0;
        /// The history's step the project stood on (historyStep); 0 when it stood on none.
        quint64 historyStep = 0;
    };
    /// The project as it stands now, for a save that takes its bytes now.
    SavePoint savePoint() const { return SavePoint{changeGeneration, historyStep}; }
    /// A save of what the point describes ended well. The change bits are cleared only when the project
    /// is still as written (nothing changed since, or the history stands on the written step again);
    /// otherwise it differs from its file (an edit made while the file was being written, or one undone
    /// meanwhile) and counts as changed. The save count grows, so that the undo history takes the
    /// written step as the saved one.
    void markSaved(const SavePoint& written)
    {
        lastSave = written;
        ++saveCount;
        if (changeGeneration == written.generation || (written.historyStep != 0 && historyStep == written.historyStep))
            changedFlag = 0;
        else if (changedFlag == 0)
            markUnsaved();
    }
    /// The project now equals its file (a save of the project as it stands ended well).
    void markSaved() { markSaved(savePoint()); }
    /// How often markSaved ran; the undo history compares it with the count it saw last.
    quint64 getSaveCount() const { return saveCount; }
    /// What the last markSaved was given.
    SavePoint getLastSave() const { return lastSave; }
    /// Grows with every change of the project: each updateChangedFlag with bits and each
    /// resetChangedFlag.
    quint64 getChangeGeneration() const { return changeGeneration; }
    /// How many changes were made outside the undo history (updateChangedFlag with OUTSIDE_HISTORY).
    quint64 getLooseChangeCount() const { return looseChanges; }
    /// The undo history's step the project stands on, as the history tells it; 0 for none (no history,
    /// an undo or redo under way, or a change made outside the history since).
    quint64 getHistoryStep() const { return historyStep; }
    void setHistoryStep(quint64 step) { historyStep = step; }
    /// Marks every part as changed, without the side effects of updateChangedFlag: for a project that
    /// differs from its file, or has none, from the start (one brought back from a crash session).
    void markUnsaved()
    {
        changedFlag |= CHANGED_3D_VIEW | CHANGED_ELECTRIC_SCHEME | CHANGED_SHEET | CHANGED_TABLE_EXPORT |
                       CHANGED_VALUATION | CHANGED_PROJECT_INFORMATION;
    }
    void setEnableChangedFlag(bool value) { changedFlagEnabled = value; }
    bool isEmpty() const { return objects3D.isEmpty(); }
    /// What the last read of the project left out or could not take whole (empty for a sound file).
    const ReadDamageList& getReadDamage() const { return readDamage; }
    /// The damage was told and the file it was read from is to be left or replaced knowingly.
    void clearReadDamage() { readDamage.clear(); }
    void initialize() {}
    QString getProviderId() const { return providerId; }
    QDateTime getCreationTime() const { return creationTime; }
    bool areFrontElementsHidden() const { return frontElementsHidden; }
    /// Copy of the legacy table of older files: read and copied, used nowhere.
    QList<QList<qint32>> getLegacyTable() const { return legacyTable; }

    // Lists

    QList<std::shared_ptr<Object3D>> getObjects3D() const { return objects3D; }
    ParameterList getParameters() const { return parameters; }
    QList<std::shared_ptr<Valuation>> getValuations() const { return valuations; }
    /// The live lists: callers may change them directly.
    QList<std::shared_ptr<ElectricScheme>>* getElectricSchemes() { return &electricSchemes; }
    QList<std::shared_ptr<Sheet>>* getSheets() { return &sheets; }
    QList<std::shared_ptr<BaseExport>>* getExports() { return &exports; }
    QList<QString> getKeysList() const;
    std::shared_ptr<Parameter> getParameterByKey(const QString& key) const;

    // Adding and removing content

    void addElectricScheme(std::shared_ptr<ElectricScheme> scheme);
    /// Appends the sheet (not twice) and refills every sheet's texts: their sheet numbers follow the list.
    void addSheet(std::shared_ptr<Sheet> sheet);
    /// Moves a sheet of the project to the position (the last one for a position past the end) and refills
    /// the texts.
    void moveSheet(const std::shared_ptr<Sheet>& sheet, int position);
    void addExport(std::shared_ptr<BaseExport> definition);
    void addParameter(std::shared_ptr<Parameter> parameter);
    void addValuation(std::shared_ptr<Valuation> valuation);
    /// The first occurrence.
    void removeElectricScheme(std::shared_ptr<ElectricScheme> scheme);
    /// Takes the sheet out (it no longer belongs to the project) and refills the other sheets' texts.
    void removeSheet(std::shared_ptr<Sheet> sheet);
    /// Every occurrence.
    void removeCVSExport(std::shared_ptr<BaseExport> definition);
    void removeValuation(std::shared_ptr<Valuation> valuation);
    /// The first parameter with the key (case-sensitive).
    void removeParameter(const QString& key);

    // Compositions and groups

    void addCompositionToComposition(std::shared_ptr<Composition> parent, std::shared_ptr<Composition> child,
                                     bool newInternalId, bool updateView);
    /// Moves the objects out of the top-level list into the group (a new one when null) and adds it.
    std::shared_ptr<CompositionGroup> addCompositionGroup(const QList<std::shared_ptr<Object3D>>& objects,
                                                          std::shared_ptr<CompositionGroup> group);
    void addCompositionGroup(std::shared_ptr<CompositionGroup> group);
    void removeComposition(std::shared_ptr<Composition> composition, bool clearContext);
    void removeComposition(ZOKID* zokid);
    void removeCompositionGroup(std::shared_ptr<CompositionGroup> group, bool keepMembers, bool clearContext);
    /// The new composition takes the old one's place, placement, selection and id: afterwards both
    /// ids find it until it is removed.
    bool replaceComposition(std::shared_ptr<Composition> oldComposition, std::shared_ptr<Composition> newComposition);
    std::shared_ptr<CompositionGroup> findCompositionGroup(std::shared_ptr<Object3D> object);

    // ---- Insert-at-index forms: an object that an undo puts back returns to its former index.
    /// Index of a top-level object; -1 when the project does not hold it at the top level.
    int indexOfObject3D(const std::shared_ptr<Object3D>& object) const { return objects3D.indexOf(object); }
    /// Moves a top-level object to the index (clamped to the list); false when it is not top level.
    bool moveObject3DToIndex(const std::shared_ptr<Object3D>& object, int index);

    // Id registry

    void registerZOKID(const std::shared_ptr<Object3D>& object);
    void unregisterZOKID(std::shared_ptr<Object3D> object);
    /// Enters every existing id again and numbers the compositions without one.
    void updateZOKIDforAll();

    // Lookups

    /// The compositions among the top-level objects, in list order; with grouped set, each
    /// composition group contributes at its place every composition it holds.
    QList<std::shared_ptr<Composition>> getCompositions(bool withGrouped) const;
    /// The top-level composition groups, in list order.
    QList<std::shared_ptr<CompositionGroup>> getCompositionGroups() const;
    /// A registered top-level composition; a sub-composition only with withSubCompositions and a
    /// parent not from a library.
    std::shared_ptr<Composition> getCompositionByZOKID(const ZOKID& zokid, bool withSubCompositions) const;
    std::shared_ptr<Composition> getCompositionByZOKIDfromAll(const ZOKID& zokid) const;
    /// Null as soon as a step of the path finds nothing.
    std::shared_ptr<Composition> getCompositionByCompositionPath(const CompositionPath& path) const;
    QList<std::shared_ptr<Composition>> getAllCompositions() const;
    QList<std::shared_ptr<Composition>> getLowLevelCompositions() const;
    QList<std::shared_ptr<Composition>> getTopLevelLibraryCompositions() const;
    QList<std::shared_ptr<Model>> getAllModels() const;
    QStringList getAllCompositionNames() const;
    /// Every scheme element bound to the composition, with its scheme.
    ElementMap getAllElectricElements(std::shared_ptr<Composition> composition) const;
    std::shared_ptr<Composition> getCompositionByCUID(const CUID& cuid) const;
    QList<std::shared_ptr<Composition>> getCompositionsByCUID(const CUID& cuid) const;
    /// 1 for an identity not from a library.
    int getCompositionCount(const CUID& cuid) const;
    bool contains(std::shared_ptr<Composition> composition) const;
    /// Equal CUIDs and equal keys and values of their own parameters.
    static bool isEqualCompositions(std::shared_ptr<Composition> a, std::shared_ptr<Composition> b);
    /// Name, CUID and parameters of each top-level library composition, keyed "elem<n>_...".
    QMap<QString, QString> getCompositionsData() const;
    /// Symbols dropped, virtual compositions expanded, a user composition after its children.
    static QList<std::shared_ptr<Composition>>
    getCompositionsForTehcnicalDescription(const QList<std::shared_ptr<Composition>>& compositions);

    // Names

    /// The name without a trailing counter when that is free, else with the lowest free counter;
    /// the project's names and the given ones count as taken.
    QString fixedCompositionName(const QString& name, const QStringList& names) const;
    /// The free-name rule of fixedCompositionName over any set of taken names (callers that name many
    /// compositions keep their own set instead of gathering the project's names each time).
    static QString freeCompositionName(const QString& name, const QSet<QString>& taken);
    /// Gives a composition from neither library and its direct sub-compositions free names,
    /// appending each to the list.
    void fixedCompositionName(std::shared_ptr<Composition> composition, QStringList* names) const;
    QString getNameForNewComposition() const;
    bool hasDefaultName() const;
    /// The last part of the file path without the project extension; the name without a path.
    QString getFileName() const;

    // Derived data

    /// Reloads the translated names of the compositions and the automatic texts of the technical
    /// descriptions.
    void updateLanguage();
    void setElectricSymbolsForAllElectricSchemes();
    /// Whether a sheet is published; catalogNumber receives the first one's number.
    bool hasPublishedSheet(QString* catalogNumber) const;
    void clearPublicAttribute();
    /// Fills the parameter tokens of every sheet's texts again from the sheets' and the project's
    /// parameters (after a change of the project's parameters, for instance).
    void loadSheetLabelsFromParameters();
    static QFont getDefaultFont();
    static ProjectType getDefaultProjectType();

    // Change flags and casts

    /// Who raises change bits: the undo history (a change that is one of its steps, or part of one), or
    /// anyone else.
    enum ChangeSource { OUTSIDE_HISTORY, BY_HISTORY };
    /// ORs the bits in and tells sheets and export definitions to refresh; nothing while recording
    /// is off. A change outside the history is one no undo takes back: no step of the history equals
    /// the file any more (the history drops its clean step when it next looks).
    void updateChangedFlag(quint32 bits, ChangeSource source = OUTSIDE_HISTORY);
    /// Throws unless the project is of type 1.
    ComplexProject* asComplexProject();
    /// Throws unless the project is of type 0.
    SwitchboardProject* asSwitchBoardProject();

    // Storage

    /// Reads only the header record of a switchboard project file; false (header untouched) when
    /// there is no file or no readable header.
    static bool readProjectDataFromPath(const QString& path, std::shared_ptr<ProjectHeaderData>& header);
    static bool readComplexProjectDataFromPath(const QString& path, std::shared_ptr<ComplexProjectHeaderData>& header);

    /// The version given to composition blocks inside a project block of the version.
    static int compositionVersionFor(int projectVersion);

    // Display, snapping lists, moves and images
    using BondPtr = std::shared_ptr<CompositionBond>;

    /// Takes the designer's context and recursive mutex and hands both to every composition and to
    /// the selection manager (composition groups get them through their compositions).
    void setContext(opencascade::handle<AIS_InteractiveContext> newContext, QMutex* mutex);
    /// Rebuilds the display of every top-level object, then the bond connections, and hides the
    /// front elements again when they were hidden.
    void updateContext();
    /// Takes every top-level object off the context; the context itself stays.
    void clearContext();
    opencascade::handle<AIS_InteractiveContext> getContext() const { return context; }
    QMutex* getContextMutex() const { return contextMutex; }
    void setView(opencascade::handle<V3d_View> newView) { view = std::move(newView); }
    opencascade::handle<V3d_View> getView() const { return view; }

    void hideAllCompositions();
    void showAllCompositions();
    /// Shows every composition as the user asked and resets its transparency.
    void userShowAllCompositions();
    void resetCompositionsTransparency();
    void hideFrontElements();
    void showFrontElements();
    bool isFrontElementsHide() const { return frontElementsHidden; }
    /// Hides the elements below smallElementsPercent of each composition's basis volume.
    void hideSmallElements();
    void showHiddenSmallElements();
    /// True when no composition holds a model.
    bool isScene3DEmpty() const;

    /// World box of the visible top-level objects that are not left out; void when none.
    Bnd_Box getBoundingBoxOfObjects(const QList<Object3D*>& leftOut) const;
    /// Mean of their centres, summed in single precision; the origin when none.
    gp_Pnt getCenterOfGravityOfObjects(const QList<Object3D*>& leftOut) const;

    /// Moves the selection by the request, snapping by mounting bonds; returns what was applied.
    /// Throws "Undefined bonds state" for a bond state other than Snapped and Free. A failure of
    /// the snapping itself is logged: nothing moves and the state is Free again.
    gp_Vec translateSelectedCompositions(const gp_Vec& requested);
    /// False when nothing is selected; bonds are not consulted.
    bool rotateSelectedCompositions(const gp_Quaternion& rotation);

    /// The listed compositions rendered off-screen at width x height on white; without a context
    /// or view a white image with the program icon centred. The view, selection and hidden
    /// compositions are as before afterwards, on every path.
    QImage generateImage(int width, int height, const QList<std::shared_ptr<Composition>>& shown);
    /// The listed compositions rendered at the window's size with the rotation; x, y, w, h receive
    /// the window rectangle that their models cover. Null when rendering failed.
    QImage generateImageEx(const QList<std::shared_ptr<Composition>>& shown, int& x, int& y, int& w, int& h,
                           const QColor& background, const gp_Quaternion& rotation);
    /// As above with a context and a view; otherwise a width x height image with nothing drawn.
    QImage generateImageEx(int width, int height, const QList<std::shared_ptr<Composition>>& shown, int& x, int& y,
                           int& w, int& h, const QColor& background, const gp_Quaternion& rotation);

    /// Collects the bonds that move with the selection and the bonds they may snap to, and shows
    /// both; the projection follows the view.
    void initializeSnappingLists();
    void clearSnappingLists();
    QList<BondPtr>& getSnappToList() { return snappToList; }
    QList<BondPtr>& getSnappedList() { return snappedList; }
    /// Marks every moving bond and target that are connected with each other.
    void markBondsAsSnapped();
    /// Connections between the moving bonds and their targets.
    void parseActiveBondsConnectionStatus();
    /// Connections between the moving bonds and the bonds that are not shown.
    void parseActiveBondsWithOthersStatus();
    /// Connections of every pair of bonds of the project, from scratch.
    void parseBondsConnectionStatus();
    /// The active bonds that every composition offers at depth 1.
    QSet<BondPtr> getAllBonds() const;
    void showCompositionBondFigures() { compositionBondFiguresVisible = true; }
    void hideCompositionBondFigures() { compositionBondFiguresVisible = false; }
    bool areCompositionBondFiguresVisible() const { return compositionBondFiguresVisible; }
    void setCompositionBondsAddingMode(bool value) { compositionBondsAddingMode = value; }
    bool isCompositionBondsAddingMode() const { return compositionBondsAddingMode; }
    /// The message of a snap onto a rail that was refused because the rail had no free place, once per
    /// drag and emptied by the call; empty when none was refused since the last call.
    QString takeRailRefusal();
    /// Whether the drag that ends now leaves a selected device inside another device: one not snapped
    /// onto a rail (its rail had no room, or it never came near one), or, of a selection snapped over
    /// several rails, one that sits on none of them. Such a drag is to be taken back.
    bool dragEndsInsideAnother() const;
    /// The compositions that the drag so far settled each on its own rail (a selection over several
    /// rails that no one shift frees), each with its shift beyond the selection's own move. Emptied by
    /// the call: what records the drag adds them to the move, what takes the drag back moves them back.
    QList<QPair<std::shared_ptr<Composition>, gp_Vec>> takeRailSettling();
    /// Takes back a drag that moved the selection by `translation`: the selection and every device
    /// that the drag settled on its own rail go back to where the drag began.
    void takeBackDrag(const gp_Vec& translation);
    /// Lines the objects up after the rest of the scene along +X, flush with its far Y and Z: where a
    /// part added without a place goes.
    void placeBesideScene(const QList<std::shared_ptr<Object3D>>& objects);
    /// Moves the selection as one beside the rest of the scene (as placeBesideScene puts one object);
    /// returns the move.
    gp_Vec moveSelectionBesideScene();
    /// The move that puts the box own right after the box scene along +X, flush with its far Y and Z.
    static gp_Vec besideVector(const Bnd_Box& scene, const Bnd_Box& own);

protected:
    /// An empty project for a copy: no provider id, no meta-type registration. The realisation
    /// fills it with clone_function once its own part stands, so that its overrides take effect.
    struct CopyTag
    {
    };
    explicit Project(CopyTag);
    /// Fills this project from the source (see the class of storage and cloning).
    virtual void clone_function(ProjectPtr source);

    void setNewZOKId(const std::shared_ptr<Composition>& composition);
    void setNewZOKId(const std::shared_ptr<CompositionGroup>& group);
    quint64 getNextnumId();

    quint64 nextNumId = 1;
    ZOKIDRegistry idRegistry;
    bool frontElementsHidden = false;
    qint32 lastDeserializeVersion = -1;
    QString projectName;
    std::shared_ptr<PGUID> pguid;
    QString providerId;
    QString filePath;
    quint32 changedFlag = 0;
    bool changedFlagEnabled = true;
    quint64 saveCount = 0;
    SavePoint lastSave;
    quint64 changeGeneration = 0;
    quint64 looseChanges = 0;
    quint64 historyStep = 0;
    QWidget* gui = nullptr;
    bool selected = false;
    QAction* actionOpenToComplex = nullptr;
    QDateTime creationTime;
    std::shared_ptr<SelectionManager> selectionManager;
    QList<std::shared_ptr<Object3D>> objects3D;
    ParameterList parameters;
    QList<std::shared_ptr<BaseExport>> exports;
    QList<std::shared_ptr<Valuation>> valuations;
    QList<std::shared_ptr<ElectricScheme>> electricSchemes;
    QList<std::shared_ptr<Sheet>> sheets;
    bool compositionBondsAddingMode = false;
    opencascade::handle<AIS_InteractiveContext> context;
    opencascade::handle<V3d_View> view;
    QMutex* contextMutex = nullptr;
    QList<std::shared_ptr<CompositionBond>> snappToList;
    QList<std::shared_ptr<CompositionBond>> snappedList;
    bool compositionBondFiguresVisible = false;
    ProjectType projectType = SWITCHBOARD_PROJECT;
    QList<QList<qint32>> legacyTable;
    ReadDamageList readDamage;

private:
    /// Ids that replaceComposition left mapping to a composition other than their own, by that
    /// composition: dropped with it, so that a removed composition is not kept findable.
    QMultiHash<const Composition*, ZOKID> aliases;

    /// Enters the id, dropping an alias that named another composition under it.
    void enterId(const ZOKID& zokid, const std::shared_ptr<Composition>& composition);
    /// Removes the ids of every composition below and then the composition's own, with its aliases.
    void unregisterTree(const std::shared_ptr<Composition>& composition);
    void removeId(const ZOKID& zokid, const Composition* owner);

    void readObjects(QDataStream& stream, int version);
    /// Notes every composition whose stored model was refused when read.
    void noteDamagedModels();
    /// Hides, makes transparent and adds a composition just read.
    void takeReadComposition(const std::shared_ptr<Composition>& composition, bool transparent, bool visible);
    void readExports(QDataStream& stream, int version);
    void writeObjects(QDataStream& stream);

    // Display, snapping lists, moves and images
    gp_Vec translateSnapping(const gp_Vec& requested, gp_Vec& applied);
    void translateSelection(const gp_Vec& v);
    /// Moves the selection, snapped on a rail, to the nearest place where its bodies are free there.
    void settleOnRail(gp_Vec& applied);
    void unsettleFromRail(gp_Vec& applied);

    /// How far the selection was pushed along its rail after the last step of a drag: taken back
    /// before the next step, so that the drag itself goes on from where the user has it.
    gp_Vec railShift{0, 0, 0};
    /// The same for a selection whose devices were settled each on its own rail: their own shifts.
    QList<QPair<std::shared_ptr<Composition>, gp_Vec>> railSettled;
    /// Every device's own shift since the drag's settling was last handed over (takeRailSettling).
    QList<QPair<std::shared_ptr<Composition>, gp_Vec>> dragSettling;
    /// The rail each selected device sat on after the last settling of a snapped drag.
    QList<QPair<std::shared_ptr<Composition>, BondPtr>> railHeld;
    QString railRefusal;
    QString railRefusalTold; ///< told once per drag
};

Q_DECLARE_METATYPE(ProjectPtr)
